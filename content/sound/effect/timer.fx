# Tick, tock. The game plays it three times to count down three seconds, so it lasts exactly one.
0      0  notes 115 0 0.1 C6
0     -6  strike 0.22 sine 1319
0.5   -3  notes 115 0 0.1 F5
end 1
