# A sleepy groan and a flop.
0      0  swell 0.55 sawtooth 150-78 | tremolo 22 45 equalizer 520 3q 16 equalizer 950 4q 13 lowpass 1700
0     -7  notes 53 0 0.35 D3 | bend 0.05,-700,0.4
0.42  -3  strike 0.15 sine 170/60
0.42  -9  strike 0.1 pinknoise | lowpass 900
end 0.66
