VARYING vec4 vColor;
VARYING vec2 vUv;

void MAIN()
{
    vec4 color = vColor * texture(picture, vUv);
    float alpha = blended ? color.a : 1.0;
    FRAGCOLOR = vec4(color.rgb * alpha, alpha);
}
