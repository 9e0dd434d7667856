# A last cry, a fall that shakes the ground, and light breaking through.
0      0  swell 1 sawtooth 330-58 | tremolo 29 75 equalizer 750 2q 13 equalizer 1400 3q 9 lowpass 3000
0     -6  swell 0.9 pinknoise | bandpass 1200 0.8q tremolo 23 70
0.7   -1  notes 47 0 0.6 G2
0.7   -3  strike 0.9 pinknoise | lowpass 600
0.7  -11  notes drums 0 1 49
0.95  -7  notes 46 0.06 0.8 C5 E5 G5 C6 E6 G6
end 2.2 | reverb 55 60 90
