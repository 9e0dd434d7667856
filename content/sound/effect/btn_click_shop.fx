# The till: a click and two bright coins.
0     -6  notes 115 0 0.05 G5
0.02  -2  notes 9 0.07 0.2 A5 D6
0.02  -7  notes 8 0.07 0.2 A5 D6+F#6
0.02 -17  notes drums 0 0.2 54 | highpass 3000
end 0.45 | reverb 25 60 40
