# A soft swish and thump, without a pitch to tire of.
0      0  strike 0.11 sine 260/70
0     -3  strike 0.07 pinknoise | bandpass 1100 0.8q
0     -8  strike 0.04 triangle 700-250
0    -13  swell 0.08 whitenoise | bandpass 4200 1.2q
end 0.13 | lowpass 7000
