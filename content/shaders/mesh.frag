uniform sampler2D uTexture, uGroundMap;
uniform mediump sampler2DArray uPatterns;
uniform highp sampler2DShadow uStillShadowMap, uMovingShadowMap;
uniform vec3 uSunColor, uFogColor, uEmission, uHighlight, uEye;
uniform vec2 uGroundRange; // the lamp light and the height that full channels of the ground map stand for
uniform vec2 uSweep;       // the band's height, and 1 / its half width
uniform vec4 uLampPlaces[3]; // w is 1 / range
uniform vec3 uLampColors[3];

in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifndef UNLIT
in vec4 vLight;
#endif
#ifdef PATTERN
in vec2 vPattern;
flat in float vLayer;
#endif
#ifdef GROUND_MAP
in vec3 vGround;
#endif
#if defined(BLENDED) && !defined(UNLIT)
in float vFog;
#elif !defined(UNLIT)
#define vFog vColor.a
#endif
#ifdef STILL_SHADOW
in vec3 vStillShadow;
#endif
#ifdef MOVING_SHADOW
in vec3 vMovingShadow;
#endif
#if defined(LAMPS) || defined(HIGHLIGHT)
in vec3 vWorld;
in vec3 vNormal;
#endif

out vec4 oColor; // premultiplied

#ifndef UNLIT
vec3 Light() {
    float sun = vLight.a;
#ifdef STILL_SHADOW
    sun *= texture(uStillShadowMap, vStillShadow);
#endif
#ifdef MOVING_SHADOW
    sun *= texture(uMovingShadowMap, vMovingShadow);
#endif
    vec3 light = vLight.rgb + uSunColor * sun;
#ifdef GROUND_MAP
    vec4 ground = texture(uGroundMap, vGround.xy);
    light += ground.rgb * uGroundRange.x * clamp(1.5 - 0.22 * vGround.z, 0.0, 1.0);
    float buried = clamp(0.62 * (ground.a * uGroundRange.y - max(vGround.z, 0.0)), 0.0, 1.0);
    light *= 1.0 - vec3(0.34, 0.34, 0.29) * buried * (2.0 - buried);
#endif
#if defined(THIRD_LAMP)
    const int kLamps = 3;
#elif defined(SECOND_LAMP)
    const int kLamps = 2;
#elif defined(LAMPS)
    const int kLamps = 1;
#endif
#ifdef LAMPS
    for (int i = 0; i < kLamps; ++i) {
        vec3 toLamp = uLampPlaces[i].xyz - vWorld;
        float squared = dot(toLamp, toLamp) + 0.000001;
        float perMetre = inversesqrt(squared);
        float nearness = max(1.0 - squared * perMetre * uLampPlaces[i].w, 0.0);
        light += uLampColors[i] * nearness * nearness * clamp(0.35 + 0.9 * dot(vNormal, toLamp) * perMetre, 0.0, 1.0);
    }
#endif
    return light;
}
#endif

void main() {
    vec3 color = vColor.rgb;
#ifdef PATTERN
    color *= 1.992 * texture(uPatterns, vec3(vPattern, vLayer)).r;
#endif
    float alpha = 1.0;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color *= texel.rgb;
    alpha = texel.a;
#endif
#ifndef UNLIT
    color = mix(color * Light() + uEmission * alpha, uFogColor * alpha, clamp(vFog, 0.0, 1.0));
#endif
#ifdef HIGHLIGHT
    float rim = 1.0 - abs(dot(vNormal, normalize(uEye - vWorld)));
    float band = max(1.0 - abs(vWorld.y - uSweep.x) * uSweep.y, 0.0);
    color += uHighlight * (0.05 + 0.55 * rim * rim * rim + 0.75 * band * band);
#endif
#ifdef BLENDED
    oColor = vec4(color, alpha) * vColor.a;
#else
    oColor = vec4(color, 1.0);
#endif
}
