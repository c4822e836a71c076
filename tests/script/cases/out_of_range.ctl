# A position beyond what the runtime places is refused, naming the line and the range: status 2.
get Image6(4).Top
set Image6(4).Top 670962001193.8752
set Image6(4).Visible True
