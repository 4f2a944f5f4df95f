# Each number's share of all the numbers drawn in a long run, against the
# band a fair draw keeps its numbers in.
# gnuplot -e "counts='FILE'; output='PNG'; heading='TEXT'" tools/plot_frequencies.gp
# FILE is the --counts output of numora-frequencies: number, count,
# expected count, standard deviation of a count. heading may be left out.

if (!exists("heading")) heading = ""
set terminal pngcairo size 960,540 font "DejaVu Sans,11"
set output output
set title heading
set xlabel "number"
stats counts using 2 nooutput
total = STATS_sum  # numbers drawn in the whole run
stats counts using 3 nooutput
range = STATS_records  # how many numbers the range holds
set ylabel "share of all numbers drawn"
set format y "%.3f %%"
set xrange [0:*]
set key outside right center vertical Left reverse spacing 1.5
set grid ytics
share(count) = 100 * count / total
# A fair draw keeps about 95% of the numbers within 1.96 standard
# deviations of the expected count, and almost all within 3.
plot counts using 1:(share($3 + 1.96*$4)):(share($3 - 1.96*$4)) \
       with filledcurves fillcolor rgb "#cfe3f3" \
       title "95 % band of a fair draw", \
     counts using 1:(share($3 + 3*$4)) with lines dashtype 2 \
       linecolor rgb "#7a9cb8" title "±3 σ: almost all", \
     counts using 1:(share($3 - 3*$4)) with lines dashtype 2 \
       linecolor rgb "#7a9cb8" notitle, \
     counts using 1:(share($3)) with lines linecolor rgb "#7a9cb8" \
       title sprintf("fair share, 1/%d", range), \
     counts using 1:(share($2)) with points pointtype 7 pointsize 1.2 \
       linecolor rgb "#b03030" title "each number"
