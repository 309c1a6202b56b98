layout(location = 0) in vec3 aPosition;

uniform vec2 uCells;  // diamonds across and up half the view

out vec2 vCell;
out float vHeight;

void main() {
    vec2 cell = aPosition.xy * uCells;
    vCell = vec2(cell.x + cell.y, cell.x - cell.y);
    vHeight = aPosition.y * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
