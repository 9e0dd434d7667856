# Three squeaks, each less sure of itself, and a puff.
0      0  swell 0.09 sawtooth 950-1400 | equalizer 2400 2q 6 lowpass 3200
0.1   -1  swell 0.09 sawtooth 850-1200 | equalizer 2400 2q 6 lowpass 3000
0.2   -1  swell 0.22 sawtooth 1100-480 | tremolo 26 55 lowpass 2600
0.3   -6  strike 0.16 pinknoise | lowpass 1800
end 0.52 | reverb 15 60 30
