# A finger in the strip beside the aiming column aims at the nearest row; sliding along the column
# aims row by row and shoots nothing; lifting shoots from the row under it. A finger that slides off
# the strip, over the lanes, shoots nothing.
touch down 1 880 470
focus
get Image1(0).Top
touch move 1 1010 313
focus
get Image1(0).Top
get Command1(5).BackColor
advance 120
get Image1(0).Left
touch up 1 1010 313
advance 40
get Image1(0).Left
advance 3000
get Image1(0).Left
touch down 2 1000 146
touch move 2 600 146
touch up 2 600 146
focus
advance 40
get Image1(0).Left
