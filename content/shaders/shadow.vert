layout(location = 0) in vec3 aPosition;

uniform mat4 uModel, uViewProjection;

void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    // What rises above the map's range is flattened onto its lid, and still casts.
    gl_Position.z = max(gl_Position.z, -1.0);
}
