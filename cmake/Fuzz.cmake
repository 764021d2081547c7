option(REDOUBT_FUZZ "Build for libFuzzer, which needs clang; see tools/fuzz/run" OFF)

if(REDOUBT_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    # ccache keeps clang's precompiled headers only without their time stamps.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
