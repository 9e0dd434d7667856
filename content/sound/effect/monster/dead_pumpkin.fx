# A hollow knock, a crunch and a scatter of seeds.
0      0  strike 0.14 sine 340/150
0     -3  notes 12 0.09 0.1 G3+D4 C3+G3
0.02  -3  strike 0.2 pinknoise | bandpass 1900 0.8q tremolo 55 90
0.15 -12  notes drums 0.06 0.05 70 75 70 75
end 0.48
