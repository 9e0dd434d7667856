# A spell runs backwards and pops.
0      0  notes 8 0.04 0.12 E7 C7 G#6 E6 C6 G#5 E5
0     -8  swell 0.32 sine 2000/350 | tremolo 32 85
0.3   -2  strike 0.07 sine 280/900
0.3   -9  strike 0.22 pinknoise | bandpass 2400 0.7q
end 0.7 | reverb 40 50 60
