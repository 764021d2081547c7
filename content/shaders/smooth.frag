// Softens stair-steps by blending each pixel with its neighbours along whatever edge runs through it.
// Only the software renderer runs this. There a texture read is dear, and a derivative is the exact difference within a
// block of 2 x 2 pixels, so two of the four neighbours come free.
uniform sampler2D uTexture;

out vec4 oColor;

const float kFaintestEdge = 0.05;
const float kSharpEdge = 0.16;
const float kMostBlend = 0.56;

float Contrast(vec3 a, vec3 b) {
    return dot(abs(a - b), vec3(0.35, 0.45, 0.2));
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 outward = (pixel & 1) * 2 - 1;
    ivec2 beyond = clamp(pixel + outward, ivec2(0), textureSize(uTexture, 0) - 1);
    vec3 here = texelFetch(uTexture, pixel, 0).rgb;
    vec3 outerX = texelFetch(uTexture, ivec2(beyond.x, pixel.y), 0).rgb;
    vec3 outerY = texelFetch(uTexture, ivec2(pixel.x, beyond.y), 0).rgb;
    vec3 innerX = here - float(outward.x) * dFdx(here);
    vec3 innerY = here - float(outward.y) * dFdy(here);

    float acrossX = Contrast(outerX, here) + Contrast(innerX, here);
    float acrossY = Contrast(outerY, here) + Contrast(innerY, here);
    vec3 along = 0.5 * mix(outerX + innerX, outerY + innerY, acrossX / (acrossX + acrossY + 0.0001));
    float blend = clamp((acrossX + acrossY - kFaintestEdge) / (kSharpEdge - kFaintestEdge), 0.0, 1.0);
    oColor = vec4(mix(here, along, kMostBlend * blend), 1.0);
}
