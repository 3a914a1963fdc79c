#!/usr/bin/env perl
#########################################################################
#  openkore.pl of the NBL demo installation
#
#  A stand-in for the bot, written for trying NBL and for its end-to-end
#  tests; it is not OpenKore. Started the way NBL starts the bot:
#    perl openkore.pl                   console: reads commands from the
#                                       terminal and runs them through
#                                       src/Commands.pm
#    perl openkore.pl --interface=Wx    windowed: hands over to
#                                       tools/nbl-bot-standin, which reads
#                                       src/Interface/Wx.pm
#  Every command and the bot's answers go to logs/standin.log.
#  As the bot, it takes --control=FOLDER (the first of a ":" list; ";" on
#  Windows) and --logs=FOLDER, and runs the plugin hooks that
#  src/Commands.pm adds for its title (mainLoop::setTitle).
#########################################################################

use strict;
use warnings;
use FindBin qw($RealBin);

# The bot runs in its own folder: the hooks start ./nbl from there.
chdir $RealBin or die "Cannot enter $RealBin: $!\n";

my $windowed = grep { /^--interface=wx$/i } @ARGV;
my ($control) = map { /^--control=(.*)$/ ? $1 : () } @ARGV;
my ($logs) = map { /^--logs=(.*)$/ ? $1 : () } @ARGV;
my $separator = $^O eq 'MSWin32' ? ';' : ':';
$control = (split /\Q$separator\E/, defined $control ? $control : 'control')[0];
$logs = 'logs' unless defined $logs && $logs ne '';
my $logFile = "$logs/standin.log";

# The bot's plugin hooks, as far as its sources here use them.
use Encode ();
use File::Path ();
package Plugins {
	our %hooks;
	sub addHook { my ($name, $sub) = @_; push @{$hooks{$name}}, $sub; return scalar @{$hooks{$name}}; }
	sub callHook { my ($name, $args) = @_; $_->($name, $args) for @{$hooks{$name} || []}; }
}

use lib "$RealBin/src";
# Globals of Commands.pm, which is read at run time.
package Commands { our (%handlers, $quit, $controlFolder); }
$Commands::controlFolder = $control;
require Commands;

# The title the bot gives itself, after its hooks.
sub botTitle {
	my ($title) = @_;
	my $args = { return => $title };
	Plugins::callHook('mainLoop::setTitle', $args);
	return $args->{return};
}

if ($windowed) {
	my $program = './tools/nbl-bot-standin';
	if (!-x $program) {
		print STDERR "The windowed bot stand-in $program is missing: build the target "
			. "nbl-bot-standin and copy it into the tools folder of this installation.\n";
		exit 1;
	}
	File::Path::make_path($logs);
	exec $program, '--wx', 'src/Interface/Wx.pm', '--log', $logFile, '--control', $control,
		'--title', Encode::encode('UTF-8', botTitle('Not connected - OpenKore'))
		or do { print STDERR "Cannot start $program: $!\n"; exit 1; };
}

# NBL takes its hook out of Commands.pm once the console has its title, so
# the command table must be read before.
Commands::initHandlers() if defined &Commands::initHandlers;

$| = 1;
File::Path::make_path($logs);
open(my $log, '>>', $logFile) or die "Cannot open $logFile: $!\n";
{
	my $previous = select($log);
	$| = 1;
	select($previous);
}

# The real bot loads for a few seconds before it names its console; NBL
# looks for the console by its first title meanwhile.
select(undef, undef, undef, 1);
my $title = Encode::encode('UTF-8', botTitle('NBL demo bot - OpenKore stand-in'));
print "\e]2;$title\a" if defined $ENV{TERM} && $ENV{TERM} =~ /xterm|screen/;
print "*** NBL demo bot: a stand-in for OpenKore ***\n";
print "Type 'help' for the commands, 'nbl' for the configurator, 'quit' to end.\n";

# Commands.pm prints its answers to the selected handle: they are caught
# here so that they go to the log as well as to the console.
sub runCommand {
	my ($line) = @_;
	my $answer = '';
	open(my $capture, '>', \$answer) or die "Cannot capture output: $!\n";
	my $previous = select($capture);
	my $ok = eval {
		if (defined &Commands::run) {
			Commands::run($line);
		} else {
			my ($switch, $args) = split /\s+/, $line, 2;
			my $handler = $Commands::handlers{$switch};
			if (ref $handler eq 'CODE') {
				$handler->($switch, defined $args ? $args : '');
			} else {
				print "Unknown command '$switch'.\n";
			}
		}
		1;
	};
	my $error = $@;
	select($previous);
	close $capture;
	$answer .= "Error in command '$line': $error" unless $ok;
	return $answer;
}

while (defined(my $line = <STDIN>)) {
	$line =~ s/[\r\n]+\z//;
	print $log "> $line\n";
	my $trimmed = $line;
	$trimmed =~ s/^\s+|\s+$//g;
	next if $trimmed eq '';
	my $answer = runCommand($trimmed);
	print $answer;
	print $log $answer;
	last if $Commands::quit || $trimmed eq 'quit';
}
close $log;
