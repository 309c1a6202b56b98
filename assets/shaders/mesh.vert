layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModelX;  // rows of the model matrix
layout(location = 5) in vec4 aModelY;
layout(location = 6) in vec4 aModelZ;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in float aOutline;  // world units; above 0 this instance is the outline of another

uniform mat4 uViewProjection;
uniform vec4 uEye;  // a position, or for an orthographic camera (w = 0) the direction towards it
uniform vec3 uToLight;
uniform vec3 uSky;
uniform vec3 uUp;  // the camera's
uniform vec3 uLightColor;
uniform vec3 uAmbientBelow;
uniform vec3 uAmbientAbove;
uniform mat4 uToShadow;

#ifdef LIT
// Packed four to a slot: a software rasteriser copies and sets up every slot of every vertex of every triangle.
out vec4 vColorAndU;      // the colour lit at the vertex, and the texture's u
out vec4 vOffMirrorAndV;  // how far the normal is from one that mirrors the light into the eye, and the texture's v
out vec4 vShadow;         // where to look the shadow up, and how much light it would take away
#ifdef EMISSIVE
out vec3 vEmission;
#endif
#ifdef BLENDED
out float vAlpha;
#endif

const float OutlineShade = 0.28;
// An outline is the mesh swollen and moved this many widths away from the eye, so that only its fringe shows.
const float OutlineDepth = 5.5;
#else
out vec2 vUv;
out vec4 vColor;
#endif

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aModelX, local), dot(aModelY, local), dot(aModelZ, local));
    mat3 model = transpose(mat3(aModelX.xyz, aModelY.xyz, aModelZ.xyz));
    vec3 squaredScale = vec3(dot(model[0], model[0]), dot(model[1], model[1]), dot(model[2], model[2]));
    vec3 normal = normalize(model * (aNormal / max(squaredScale, 1e-8)));
    vec4 color = aColor * aTint;

#ifdef LIT
    vec3 toEye = normalize(uEye.xyz - world * uEye.w);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    float wrapped = clamp(dot(normal, uToLight) * 0.65 + 0.35, 0.0, 1.0);
    vec3 ambient = mix(uAmbientBelow, uAmbientAbove, dot(normal, uSky) * 0.5 + 0.5);
    float grazing = (1.0 - facing) * (1.0 - facing);
    vec3 light = (ambient + uLightColor * wrapped) * (1.0 - 0.25 * grazing);

    bool isOutline = aOutline > 0.0;
    color.rgb *= isOutline ? vec3(OutlineShade) : light;
    // The highlight comes from further to the side than the light, so that it sits on shoulders and not on flat tops.
    vec3 halfway = normalize(uToLight * 2.0 - toEye * 0.3 + uUp * 0.3);
    vColorAndU = vec4(color.rgb, aUv.x);
    vOffMirrorAndV = vec4(isOutline ? vec3(1.0) : normal - halfway, aUv.y);
#ifdef EMISSIVE
    vEmission = isOutline ? vec3(0.0) : aEmission.rgb;
#endif
#ifdef BLENDED
    vAlpha = color.a;
#endif
    vShadow = vec4((uToShadow * vec4(world + normal * 0.05, 1.0)).xyz, 0.55 + 0.45 * wrapped);
    world += (normal - toEye * OutlineDepth) * aOutline;
#else
    vUv = aUv;
    vColor = vec4(color.rgb + aEmission.rgb, color.a);
    world += normal * aOutline;
#endif

    gl_Position = uViewProjection * vec4(world, 1.0);
}
