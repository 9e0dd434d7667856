# A round wooden pop.
0      0  strike 0.06 sine 420/900
0     -5  notes 12 0 0.08 A5
0    -16  strike 0.012 pinknoise | highpass 2000
end 0.14
