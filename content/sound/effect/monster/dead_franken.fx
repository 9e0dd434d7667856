# A short circuit, a deep "oof" and a heavy fall.
0     -6  strike 0.22 square 110 | tremolo 47 95 bandpass 2200 0.7q
0.04  -2  notes 58 0.14 0.13 G2 Db2 | treble 6
0.04  -4  swell 0.3 sawtooth 120-62 | equalizer 420 3q 14 lowpass 1200
0.32   0  notes 116 0 0.3 D3
0.32  -7  strike 0.25 pinknoise | lowpass 700
end 0.8 | reverb 25 70 60
