# A ghost's wavering "ooo", sinking away.
0      0  swell 0.65 sine 760/330 | tremolo 9 45
0     -7  swell 0.65 triangle 772-324
0     -5  notes 53 0 0.45 E5 | bend 0.08,-900,0.45
0    -15  swell 0.5 pinknoise | bandpass 1200 2q
end 0.85 | reverb 60 50 80
