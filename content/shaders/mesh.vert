// Whatever can be worked out for each vertex is: a software renderer pays dearly for each pixel.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aNormal;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec3 aFinish; // pattern, glow and shine, each 0..255

uniform mat4 uModel, uViewProjection, uStillShadow, uMovingShadow;
uniform vec4 uTint, uGroundArea;
uniform vec3 uEye, uToSun, uSkyLight, uBounceLight;
uniform vec2 uFog, uShadowTexels;
uniform float uGroundY, uFlash;

out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
// Each output costs a software renderer's one busy thread a little for every triangle, so small ones share.
#ifndef UNLIT
out vec4 vLight; // sky light, and the share of the sun
#endif
#ifdef PATTERN
out vec2 vPattern;     // across the surface
flat out float vLayer; // which all corners share
#endif
#ifdef GROUND_MAP
out vec3 vGround; // across the ground map, and the height above the ground
#endif
#if defined(BLENDED) && !defined(UNLIT)
out float vFog;
#endif
#ifdef STILL_SHADOW
out vec3 vStillShadow;
#endif
#ifdef MOVING_SHADOW
out vec3 vMovingShadow;
#endif
#if defined(LAMPS) || defined(HIGHLIGHT)
out vec3 vWorld;
out vec3 vNormal;
#endif

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vColor = aTint * uTint;
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifndef UNLIT
    vec3 normal = normalize(mat3(uModel) * aNormal.xyz);
    float glow = aFinish.y / 255.0;
    float facing = dot(normal, uToSun);
    // Colours are multiplied as they are shown, so the cosine is bent toward its square root.
    float sun = max(facing, 0.0);
    sun *= 1.55 - 0.55 * sun;
    // The sky is brighter on one side, which keeps two shaded walls apart.
    vec3 sky = mix(uBounceLight, uSkyLight, 0.5 + 0.5 * normal.y);
    sky *= 0.95 + 0.05 * normal.y + 0.07 * (normal.x * uToSun.z - normal.z * uToSun.x) + 0.05 * facing;
    sky += uFlash * vec3(1.0, 0.62, 0.25);
    vLight = mix(vec4(sky, sun), vec4(1.08, 1.08, 1.08, 0.0), glow);

    vec3 toEye = normalize(uEye - world);
    float glint = max(dot(normal, normalize(toEye + uToSun)), 0.0);
    glint *= glint;
    glint *= glint;
    float grazing = 1.0 - max(dot(normal, toEye), 0.0);
    vColor.rgb += aFinish.z / 255.0 * (0.42 * glint * glint + 0.2 * grazing * grazing * uSkyLight);
    float fog = (gl_Position.w - uFog.x) * uFog.y * (1.0 - 0.6 * glow);
#ifdef GROUND_MAP
    vGround = vec3((world.xz + 0.15 * normal.xz) * uGroundArea.zw + uGroundArea.xy, world.y - uGroundY + 4.0 * glow);
#endif
#ifdef BLENDED
    vFog = fog;
#else
    vColor.a = fog; // an opaque colour needs no alpha
#endif
#endif
#ifdef PATTERN
    vPattern = aUv;
    vLayer = aFinish.x;
#endif
#ifdef STILL_SHADOW
    // Looking a little way off the surface keeps it from shadowing itself.
    vStillShadow = (uStillShadow * vec4(world + normal * vec3(1.5, 0.4, 1.5) * uShadowTexels.x, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef MOVING_SHADOW
    vMovingShadow = (uMovingShadow * vec4(world + normal * vec3(1.8, 0.9, 1.8) * uShadowTexels.y, 1.0)).xyz * 0.5 + 0.5;
#endif
#if defined(LAMPS) || defined(HIGHLIGHT)
    vWorld = world;
    vNormal = normal;
#endif
}
