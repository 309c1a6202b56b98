// Takes the steps out of edges by blurring along them, and never across.

uniform sampler2D uTexture;

in vec2 vUv;
out vec4 fragment;

void main() {
    vec3 here = texture(uTexture, vUv).rgb;
    float brightness = dot(here, vec3(0.4, 0.5, 0.1));
    vec2 slope = vec2(dFdx(brightness), dFdy(brightness));
    vec2 along = vec2(-slope.y, slope.x) / (length(slope) + 0.08) * 0.7;
    vec2 offset = along * vec2(dFdx(vUv.x), dFdy(vUv.y));
    fragment = vec4(0.5 * (texture(uTexture, vUv + offset).rgb + texture(uTexture, vUv - offset).rgb), 1.0);
}
