uniform sampler2D uTexture;
uniform float uTextureIsStraight;  // 1 when its colour has yet to be multiplied by its alpha
uniform float uGloss;
uniform float uShadowStrength;

out vec4 fragment;

#ifdef LIT
in vec4 vColorAndU;
in vec4 vOffMirrorAndV;
in vec4 vShadow;
#ifdef EMISSIVE
in vec3 vEmission;
#endif
#ifdef BLENDED
in float vAlpha;
#endif

const vec3 ShadowTint = vec3(0.46, 0.48, 0.64);
#else
in vec2 vUv;
in vec4 vColor;
#endif

#ifdef DEPTH_CODED
uniform vec3 uDepthRange;  // near, far, and 1 for a perspective camera
uniform vec2 uDepthCodes;  // the distance that codes as 0, and codes per unit beyond it

// For the smoothing pass, which draws the outlines: how far away this point is, in 127 steps, and whether it is of an
// outlined mesh, in the lowest bit. An alpha of 1 is no mesh at all.
float DepthCode() {
    float depth = gl_FragCoord.z;
    float distance = uDepthRange.z > 0.5 ? uDepthRange.x * uDepthRange.y / (uDepthRange.y - depth * (uDepthRange.y - uDepthRange.x))
                                         : mix(uDepthRange.x, uDepthRange.y, depth);
    float step = clamp(floor((distance - uDepthCodes.x) * uDepthCodes.y + 0.5), 0.0, 126.0);
#ifdef OUTLINED
    return (step * 2.0 + 1.0) / 255.0;
#else
    return step * 2.0 / 255.0;
#endif
}
#endif

#if defined(SHADOW_MAP)
uniform sampler2DShadow uShadowMap;

float Shadow() {
#ifdef SOFT_SHADOWS
    const vec3 Across = vec3(1.5, 0.6, 0.0) / 1024.0;
    const vec3 Down = vec3(-0.6, 1.5, 0.0) / 1024.0;
    return 1.0 - 0.25 * (texture(uShadowMap, vShadow.xyz + Across) + texture(uShadowMap, vShadow.xyz - Across) +
                         texture(uShadowMap, vShadow.xyz + Down) + texture(uShadowMap, vShadow.xyz - Down));
#else
    return 1.0 - texture(uShadowMap, vShadow.xyz);
#endif
}
#elif defined(CONTACT_MAP)
uniform sampler2D uShadowMap;

// Darker the deeper this point lies below the blurred top of the heap.
float Shadow() {
    return clamp((texture(uShadowMap, vShadow.xy).r - max(vShadow.z, 0.0)) * 6.5, 0.0, 0.85);
}
#else
float Shadow() {
    return 0.0;
}
#endif

void main() {
#if defined(LIT) && defined(BLENDED)
    vec4 color = vec4(vColorAndU.rgb, vAlpha);
#elif defined(LIT)
    vec4 color = vec4(vColorAndU.rgb, 1.0);
#else
    vec4 color = vColor;
#endif
#ifdef LIT
    vec2 uv = vec2(vColorAndU.a, vOffMirrorAndV.w);
    vec3 offMirror = vOffMirrorAndV.xyz;
#else
    vec2 uv = vUv;
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, uv, -0.4);
    color.rgb *= texel.rgb;
#else
    vec4 texel = vec4(1.0);
#endif

#ifdef LIT
    float shadow = Shadow() * uShadowStrength;
    float highlight = clamp(1.5 - dot(offMirror, offMirror) * 26.0, 0.0, 1.0) * uGloss * (1.0 - shadow);
    color.rgb *= mix(vec3(1.0), ShadowTint, shadow * vShadow.w);
#ifdef EMISSIVE
    color.rgb += vEmission;
#endif
    color.rgb = mix(color.rgb, vec3(1.0), highlight);
#endif

#ifdef BLENDED
    fragment = vec4(color.rgb * mix(1.0, texel.a, uTextureIsStraight), texel.a) * color.a;
#elif defined(DEPTH_CODED)
    fragment = vec4(color.rgb, DepthCode());
#else
    fragment = vec4(color.rgb, 1.0);
#endif
}
