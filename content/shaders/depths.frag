// Depths kept as colour into the depth of the picture drawn.
uniform highp sampler2D uTexture;

out vec4 oColor;

void main() {
    gl_FragDepth = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0).r;
    oColor = vec4(0.0);
}
