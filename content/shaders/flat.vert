// Unlit triangles with premultiplied colours: the canvas, effects and the sky.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 3) in vec4 aTint;

uniform mat4 uViewProjection;

#ifdef ONE_TINT
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
#ifdef SKY
    // Directions, just inside the far plane.
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0);
#else
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
#endif
    vColor = aTint;
#ifdef TEXTURED
    vUv = aUv;
#endif
}
