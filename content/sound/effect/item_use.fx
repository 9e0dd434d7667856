# A cork, three bubbles and a twinkle.
0      0  strike 0.05 sine 250/1100
0    -10  strike 0.02 pinknoise | bandpass 1500 1q
0.08  -5  strike 0.07 sine 380/760
0.15  -5  strike 0.07 sine 500/1000
0.22  -5  strike 0.07 sine 660/1320
0.28  -5  notes 8 0.06 0.3 C6 G6
end 0.7 | reverb 30 60 40
