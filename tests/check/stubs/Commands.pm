package Commands;
sub run { }
1;
