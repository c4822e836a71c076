# Every finger is its own: a palm resting on the garden blocks no tap, and two fingers on two rows
# shoot as they lift, the arrow from the row that took the focus last. "خروج" takes a finger anywhere
# in the square around it.
touch down 9 300 600
touch down 1 880 480
touch down 2 880 146
focus
get Image1(0).Top
touch up 1 880 480
advance 40
get Image1(0).Left
touch up 2 880 146
advance 40
get Image1(0).Left
touch down 3 128 600
touch up 3 128 600
running
