# A heavier blow with the ring of steel.
0      0  strike 0.2 sine 220/48
0     -2  strike 0.12 pinknoise | bandpass 1600 0.6q
0     -6  notes drums 0 0.1 38
0.01 -10  strike 0.32 sine 2349
0.01 -13  strike 0.24 sine 3557
0.01 -17  strike 0.16 sine 5274
end 0.38 | reverb 20 60 30
