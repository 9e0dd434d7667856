# A bang, a loose spring and falling scrap.
0      0  strike 0.35 sine 170/40
0      0  strike 0.4 pinknoise | lowpass 1600
0     -7  strike 0.04 whitenoise | lowpass 5000
0.14  -8  strike 0.38 triangle 260-620 | tremolo 24 90
0.24 -11  notes 113 0.09 0.08 E5 B4 G4
end 0.68 | reverb 25 70 60
