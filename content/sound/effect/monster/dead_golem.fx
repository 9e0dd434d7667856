# Stone cracks and tumbles.
0      0  strike 0.25 sine 150/45
0     -2  strike 0.09 whitenoise | bandpass 1400 0.7q
0.03  -3  strike 0.55 pinknoise | lowpass 900 tremolo 19 90
0.1   -5  notes 115 0.075 0.06 D3 G2 B2 E2 A2 | lowpass 2500
end 0.65 | reverb 20 70 50
