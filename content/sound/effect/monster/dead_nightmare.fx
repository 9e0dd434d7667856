# A yelp that falls into a shaking whinny.
0     -3  swell 0.13 sawtooth 480-920 | equalizer 1300 2q 10 lowpass 2800
0.08   0  swell 0.55 sawtooth 900-300 | tremolo 15 85 equalizer 1100 2q 12 lowpass 2600
0.08 -12  swell 0.45 pinknoise | bandpass 1800 1q tremolo 15 85
0.42  -6  notes 115 0.09 0.06 A3 E3
end 0.75 | reverb 35 60 60
