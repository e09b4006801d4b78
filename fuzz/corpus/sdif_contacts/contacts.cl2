A01                                                                                                      03152024
D1                JONES, MARY K                031ABK000000    03152003  F                                                  555-1234
D2                JONES, MARY K               JOHN&MARY SMITH               1 MAIN ST                     SPRINGFIELD         il            62701
D1                BROWN, TOM                   010ABC000000U   00000000  M                                                  555-9876
D2                BROWN, TOM                  ANN/BOB                       1 MAIN ST                     SPRINGFIELD         il            62701
Z01
