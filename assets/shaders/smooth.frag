// Takes the steps out of edges by blurring along them, and never across. With OUTLINES it draws instead the dark line
// around each outlined mesh, from the depths and marks that opaque meshes code in the scene's alpha (see mesh.frag): a
// pixel takes the line of an outlined surface that lies within the line's width of it and well in front of it, as a
// swollen copy pushed back behind the mesh would show. Each look at a neighbour is one fetch from one texture, since this pass fills every pixel of the
// screen and a processor may be doing the filling.

uniform sampler2D uTexture;

in vec2 vUv;
out vec4 fragment;

#ifdef OUTLINES
uniform float uOutlinePixels;  // the line's width, in pixels of the scene's picture
uniform float uOutlineDepth;   // how far behind an edge something must lie to show its line, in depth steps

const float OutlineShade = 0.3;

ivec2 gHere;
ivec2 gLast;
float gFarthest;  // the depth step that an outlined surface must lie in front of to draw its line here
float gNearest;
vec3 gLine;
float gCover;

// The depth step of an outlined surface, or 1000 for any other.
float OutlinedDepth(float alpha) {
    float code = floor(alpha * 255.0 + 0.5);
    return code < 254.5 && mod(code, 2.0) > 0.5 ? floor(code * 0.5) : 1000.0;
}

float Depth(float alpha) {
    float code = floor(alpha * 255.0 + 0.5);
    return code < 254.5 ? floor(code * 0.5) : 1000.0;
}

// One look at a pixel `offset` away: a line covers this one by `weight` if an outlined surface well in front shows there.
void Look(ivec2 offset, float weight) {
    vec4 there = texelFetch(uTexture, clamp(gHere + offset, ivec2(0), gLast), 0);
    float depth = OutlinedDepth(there.a);
    if (depth >= gFarthest) return;
    gCover = max(gCover, weight);
    if (depth >= gNearest) return;
    gNearest = depth;
    gLine = there.rgb * OutlineShade;
}

bool Nearer(ivec2 offset) {
    return OutlinedDepth(texelFetch(uTexture, clamp(gHere + offset, ivec2(0), gLast), 0).a) < gFarthest;
}

// The line's colour, and how much of this pixel it covers: all of it within the line's width of a nearer surface,
// half within a pixel more, so that the line's outer edge is not a staircase. A third ring catches thin parts.
vec4 Outline(vec4 here) {
    gLast = textureSize(uTexture, 0) - 1;
    gHere = ivec2(vUv * vec2(gLast + 1));
    gFarthest = Depth(here.a) - uOutlineDepth;
    float outer = uOutlinePixels + 0.5;
    int axis = int(round(outer));
    // Most pixels have nothing well in front of them a line's width away: they need no more.
    if (!(Nearer(ivec2(axis, 0)) || Nearer(ivec2(-axis, 0)) || Nearer(ivec2(0, axis)) || Nearer(ivec2(0, -axis))))
        return vec4(0.0);
    gNearest = 2000.0;
    gLine = vec3(0.0);
    gCover = 0.0;
    int slant = int(round(outer * 0.7071));
    float slantWeight = length(vec2(slant)) <= uOutlinePixels ? 1.0 : 0.5;  // rounding may bring it within the line
    Look(ivec2(axis, 0), 0.5);
    Look(ivec2(-axis, 0), 0.5);
    Look(ivec2(0, axis), 0.5);
    Look(ivec2(0, -axis), 0.5);
    Look(ivec2(slant, slant), slantWeight);
    Look(ivec2(-slant, slant), slantWeight);
    Look(ivec2(slant, -slant), slantWeight);
    Look(ivec2(-slant, -slant), slantWeight);
    float inner = max(uOutlinePixels - 0.5, 0.75);
    int innerAxis = int(round(inner));
    int innerSlant = int(round(inner * 0.7071));
    Look(ivec2(innerAxis, 0), 1.0);
    Look(ivec2(-innerAxis, 0), 1.0);
    Look(ivec2(0, innerAxis), 1.0);
    Look(ivec2(0, -innerAxis), 1.0);
    if (innerSlant != slant) {  // else the outer ring's slanting looks saw these pixels
        Look(ivec2(innerSlant, innerSlant), 1.0);
        Look(ivec2(-innerSlant, innerSlant), 1.0);
        Look(ivec2(innerSlant, -innerSlant), 1.0);
        Look(ivec2(-innerSlant, -innerSlant), 1.0);
    }
    if (uOutlinePixels > 2.0) {
        float thin = uOutlinePixels * 0.4;
        axis = int(round(thin));
        slant = int(round(thin * 0.7071));
        Look(ivec2(axis, 0), 1.0);
        Look(ivec2(-axis, 0), 1.0);
        Look(ivec2(0, axis), 1.0);
        Look(ivec2(0, -axis), 1.0);
        Look(ivec2(slant, slant), 1.0);
        Look(ivec2(-slant, slant), 1.0);
        Look(ivec2(slant, -slant), 1.0);
        Look(ivec2(-slant, -slant), 1.0);
    }
    return vec4(gLine, gCover);
}
#endif

void main() {
#ifdef OUTLINES
    // Outlined meshes meet their lines, not one another, so the steps in their edges hardly show: the picture is taken
    // as it is, and only the line's own edge is softened.
    vec4 here = texelFetch(uTexture, ivec2(vUv * vec2(textureSize(uTexture, 0))), 0);
    vec4 outline = Outline(here);
    fragment = vec4(mix(here.rgb, outline.rgb, outline.a), 1.0);
#else
    vec3 here = texture(uTexture, vUv).rgb;
    float brightness = dot(here, vec3(0.4, 0.5, 0.1));
    vec2 slope = vec2(dFdx(brightness), dFdy(brightness));
    vec2 along = vec2(-slope.y, slope.x) / (length(slope) + 0.08) * 0.7;
    vec2 offset = along * vec2(dFdx(vUv.x), dFdy(vUv.y));
    fragment = vec4(0.5 * (texture(uTexture, vUv + offset).rgb + texture(uTexture, vUv - offset).rgb), 1.0);
#endif
}
