A01                                                                                                      03152024
B1         Spring Invite                                                             Hartford            CT              03162024
C1         CTABC
D0         Lee, Anna                   CT LA 050412A             F  2001                                           1:50.00 L
G0             Lee, Anna                                 4        25.00   55.00 1:22.00 1:50.00
E0         A        M 2006    1112                                      1:50.00 L
F0                    Ray, Bo                           020212                1
F0                    Lee, Anna                         050412                2
F0                    Shaw, Beth                        010214                3
E0         B        M 2006    1112                    1:52.00 Y
Z01
