A01                                                                                                      03152024
D1                O'NEIL, SEAN                 020SON000000    12312010  M
D2                O'NEIL, SEAN                                              1 MAIN ST                     SPRINGFIELD         il            62701
Z01
