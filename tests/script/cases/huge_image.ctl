# A stretched picture as large as a form places it: only its part on the window is drawn.
set Image6(4).Left 0
set Image6(4).Top 0
set Image6(4).Width 1000000000
set Image6(4).Height 1000000000
set Image6(4).Visible True
shot huge.png
running
