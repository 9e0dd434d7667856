# A blade's whisk, a puff of smoke and a plucked string.
0     -4  swell 0.1 whitenoise | bandpass 4500 1.5q
0    -13  strike 0.12 sine 3200/1500
0.08  -2  strike 0.3 pinknoise | lowpass 1500
0.1    0  notes 107 0.07 0.25 A5 F5 E5
end 0.6 | reverb 25 60 40
