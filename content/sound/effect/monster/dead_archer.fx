# A bowstring snaps and the bones clatter down.
0     -4  strike 0.16 pluck 147
0     -8  strike 0.03 whitenoise | bandpass 2500 1q
0.03   0  notes 13 0.045 0.05 D6 Bb5 G#5 F5 D5 B4 G#4
0.05  -6  notes 115 0.058 0.04 C5 G5 A4 E5 F4 C4
end 0.55
