# Per-number counts of a long run against the band a fair draw stays in.
# gnuplot -e "counts='FILE'; output='PNG'; heading='TEXT'" tools/plot_frequencies.gp
# FILE is the --counts output of numora-frequencies: number, count,
# expected count, standard deviation of a count.

set terminal pngcairo size 960,540 font "DejaVu Sans,11"
set output output
set title heading
set xlabel "number"
stats counts using 3 nooutput
set ylabel sprintf("count − expected count (%.1f)", STATS_mean)
set xrange [0:*]
set key outside bottom center horizontal
set grid ytics
# A fair draw keeps about 95% of the numbers within 1.96 standard
# deviations, and almost all within 3.
plot counts using 1:(1.96*$4):(-1.96*$4) with filledcurves \
       fillcolor rgb "#cfe3f3" title "95% band (±1.96 σ)", \
     counts using 1:(3*$4) with lines dashtype 2 linecolor rgb "#7a9cb8" \
       title "±3 σ", \
     counts using 1:(-3*$4) with lines dashtype 2 linecolor rgb "#7a9cb8" \
       notitle, \
     counts using 1:($2-$3) with points pointtype 7 pointsize 1.2 \
       linecolor rgb "#b03030" title "count − expected"
