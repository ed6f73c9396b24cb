// All light is worked out per vertex: on a software rasteriser the pixels are what costs.
VARYING vec4 vColor;
VARYING vec2 vUv;

const vec3 ToSun = vec3(-0.352, 0.755, 0.553);
const vec3 Sunlight = vec3(0.50, 0.47, 0.42);
const vec3 SkyLight = vec3(0.56, 0.57, 0.60);
const vec3 GroundLight = vec3(0.46, 0.38, 0.33);

vec3 toSrgb(vec3 c)
{
    return mix(12.92 * c, 1.055 * pow(max(c, 0.0031308), vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}

void MAIN()
{
    vec4 color = COLOR * baseColor;
    if (lit) {
        vec3 normal = normalize(NORMAL_MATRIX * NORMAL);
        vec3 ambient = mix(GroundLight, SkyLight, 0.5 + 0.5 * normal.y);
        color.rgb *= ambient + Sunlight * max(dot(normal, ToSun), 0.0);

        vec3 toEye = normalize(CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz);
        color.rgb += 0.45 * shine * pow(max(dot(normal, normalize(toEye + ToSun)), 0.0), 24.0);
    }
    vColor = vec4(toSrgb(min(color.rgb + glow, 1.0)), color.a);
    vUv = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
