uniform vec4 uTop;
uniform vec4 uBottom;
uniform float uPattern;

in vec2 vCell;
in float vHeight;
out vec4 fragment;

void main() {
    vec2 stripes = clamp((abs(fract(vCell) - 0.5) - 0.25) * 60.0, -1.0, 1.0);
    fragment = vec4(mix(uBottom.rgb, uTop.rgb, vHeight) * (1.0 + uPattern * stripes.x * stripes.y), 1.0);
}
