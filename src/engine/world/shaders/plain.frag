VARYING vec4 vColor;
VARYING vec2 vUv;

void MAIN()
{
    float alpha = blended ? vColor.a : 1.0;
    FRAGCOLOR = vec4(vColor.rgb * alpha, alpha);
}
