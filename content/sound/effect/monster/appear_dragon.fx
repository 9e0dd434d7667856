# A wingbeat, a drum and a roar over dark brass.
0     -7  swell 0.3 pinknoise | lowpass 700
0.12  -2  notes 116 0 0.5 C3
0.12  -5  notes 61 0 0.9 C2+G2+C3+F#3
0.15   0  swell 1.3 sawtooth 135-72 | tremolo 34 80 equalizer 620 2q 14 equalizer 1150 3q 11 lowpass 2600
0.15  -4  swell 1.3 pinknoise | bandpass 900 0.8q tremolo 27 70
end 1.9 | reverb 55 60 90
