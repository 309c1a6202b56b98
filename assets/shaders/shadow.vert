layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModelX;  // rows of the model matrix
layout(location = 5) in vec4 aModelY;
layout(location = 6) in vec4 aModelZ;

uniform mat4 uViewProjection;

void main() {
    vec4 local = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(dot(aModelX, local), dot(aModelY, local), dot(aModelZ, local), 1.0);
}
