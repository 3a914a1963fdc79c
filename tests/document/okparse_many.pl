#!/usr/bin/perl
# OpenKore's own parseConfigFile on every file named after the parser folder, in one process:
#   okparse_many.pl PARSER_DIR FILE...
# For each file a line "\x01ok" or "\x01fail", then "key<TAB>value" lines, sorted; a key without a
# value gets "\x02" as its value; \t \n \\ are escaped.
use strict;
my $parser = shift;
unshift @INC, "$parser/stubs", $parser;
require FileParsers;
binmode STDOUT, ':utf8';
sub esc { my $s = shift; return "\x02" unless defined $s; $s =~ s/\\/\\\\/g; $s =~ s/\t/\\t/g; $s =~ s/\n/\\n/g; $s }
for my $file (@ARGV) {
    my %h;
    my $ok = eval { FileParsers::parseConfigFile($file, \%h) };
    print "\x01", ($ok ? "ok" : "fail"), "\n";
    print esc($_), "\t", esc($h{$_}), "\n" for sort keys %h;
}
