# A splat and its last bubbles.
0      0  strike 0.16 sine 620/90 | tremolo 45 70
0     -3  strike 0.18 pinknoise | bandpass 1300 1.2q tremolo 38 95
0.13  -5  strike 0.06 sine 300/720
0.21  -7  strike 0.05 sine 430/1000
0.28 -10  strike 0.05 sine 350/880
end 0.4
