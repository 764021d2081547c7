// Softens stair-steps by blurring along whatever edge runs through the pixel.
uniform sampler2D uTexture;
uniform vec2 uTexel;

in vec2 vUv;
out vec4 oColor;

const float kFaintestEdge = 0.14;
const float kLongestStep = 2.0;

float Brightness(vec2 offset) {
    return dot(texture(uTexture, vUv + offset * uTexel).rgb, vec3(0.35, 0.55, 0.1));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(-0.5, 0.5)) - Brightness(vec2(0.5, -0.5));
    vec2 along = vec2(rising + falling, falling - rising);
    vec2 size = abs(along);
    float strength = min((size.x + size.y) / kFaintestEdge, 1.0);
    vec2 reach = along * (0.5 * strength / max(min(size.x, size.y), 0.5 * max(size.x, size.y) / kLongestStep + 0.001));
    oColor = vec4(0.5 * (texture(uTexture, vUv + 0.6 * reach * uTexel).rgb + texture(uTexture, vUv - 0.6 * reach * uTexel).rgb), 1.0);
}
