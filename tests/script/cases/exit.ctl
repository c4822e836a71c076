# "خروج" ends the program; afterwards only running and beeps are answered.
running
click Command10
running
beeps
