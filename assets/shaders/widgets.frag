uniform sampler2D uTexture;
uniform float uPremultiplied;

in vec2 vUv;
in vec4 vColor;
flat in float vGrey;

out vec4 oColor;

void main() {
    vec4 color = texture(uTexture, vUv);
    color.rgb *= max(color.a, uPremultiplied);
    color *= vColor;
    float light = dot(color.rgb, vec3(0.3, 0.55, 0.15));
    oColor = vec4(mix(color.rgb, light * vec3(0.97, 0.97, 1.0), vGrey), color.a);
}
