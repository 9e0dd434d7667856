# The lid bursts and coins pour out.
0     -2  notes 115 0.05 0.06 C3 G3
0     -6  strike 0.08 pinknoise | bandpass 900 0.8q
0.06   0  notes 9 0.055 0.15 C6 G6 E6 C7 G6 A6 E6 C7 G6
0.06  -8  notes drums 0.085 0.08 54 54 54 54 54 | highpass 3500
0.06  -7  notes 8 0.11 0.3 C5 E5 G5 C6+E6
end 1 | reverb 30 50 50
