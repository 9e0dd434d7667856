# Four quick steps up. Players buy levels in bursts, so it is over soon.
0      0  notes 12 0.05 0.1 F5 A5 C6 F6
0     -7  notes 9 0.05 0.15 F5 A5 C6 F6
0    -17  swell 0.2 triangle 349-1397
end 0.5 | reverb 25 60 40
