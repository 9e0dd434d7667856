# Two taps on the anvil and a shining chord.
0     -3  strike 0.14 sine 1480
0     -7  strike 0.1 sine 3910
0     -6  strike 0.02 whitenoise | bandpass 3000 1q
0.11  -3  strike 0.2 sine 1568
0.11  -7  strike 0.14 sine 4140
0.11  -6  strike 0.02 whitenoise | bandpass 3000 1q
0.22   0  notes 11 0.03 0.4 G4 D5 G5+B5
0.22  -7  notes 46 0.03 0.4 G5 B5 D6 G6
end 0.85 | reverb 35 50 50
