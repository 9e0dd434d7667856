# A harp's sweep on a rising wind, opening into a chord.
0      0  notes 46 0.035 0.4 D4 F4 A4 C5 E5 A5 C6 E6
0    -10  swell 0.6 whitenoise | bandpass 3000 0.7q phaser 0.7 0.9 3 0.6 1.5 -s
0    -15  swell 0.4 sine 300/1800 | tremolo 28 70
0.2   -5  notes 52 0 0.45 D5+A5+E6
0.28  -6  notes 8 0 0.5 A5+E6+A6
end 1.1 | reverb 55 50 70
